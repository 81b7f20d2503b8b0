<Block>
	<blockName>WhenPlayClicked</blockName>
	<position>(-50.00, 50.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks>
				<Block>
					<blockName>Repeat</blockName>
					<position>(-20.00, -20.00, 0.00)</position>
					<isVariable>false</isVariable>
					<varName />
					<sections>
						<Section>
							<childBlocks>
								<Block>
									<blockName>Wait</blockName>
									<position>(10.00, -90.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs>
												<Input>
													<isOperation>true</isOperation>
													<value />
													<operation>
														<Block>
															<blockName>Random</blockName>
															<position>(120.00, -105.00, 0.00)</position>
															<isVariable>false</isVariable>
															<varName />
															<sections>
																<Section>
																	<childBlocks />
																	<inputs>
																		<Input>
																			<isOperation>false</isOperation>
																			<value>1</value>
																		</Input>
																		<Input>
																			<isOperation>false</isOperation>
																			<value>3</value>
																		</Input>
																	</inputs>
																</Section>
															</sections>
														</Block>
													</operation>
												</Input>
											</inputs>
										</Section>
									</sections>
								</Block>
								<Block>
									<blockName>Wait</blockName>
									<position>(10.00, -160.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs>
												<Input>
													<isOperation>false</isOperation>
													<value>6</value>
												</Input>
											</inputs>
										</Section>
									</sections>
								</Block>
								<Block>
									<blockName>MoveForward</blockName>
									<position>(10.00, -230.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs>
												<Input>
													<isOperation>false</isOperation>
													<value>3</value>
												</Input>
											</inputs>
										</Section>
									</sections>
								</Block>
							</childBlocks>
							<inputs>
								<Input>
									<isOperation>false</isOperation>
									<value>2</value>
								</Input>
							</inputs>
						</Section>
					</sections>
				</Block>
			</childBlocks>
			<inputs />
		</Section>
	</sections>
</Block>
#
