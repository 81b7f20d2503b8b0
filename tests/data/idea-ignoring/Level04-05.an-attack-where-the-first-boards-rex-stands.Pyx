<Block>
	<blockName>WhenPlayClicked</blockName>
	<position>(-50.00, 50.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks>
				<Block>
					<blockName>MoveForward</blockName>
					<position>(-20.00, -20.00, 0.00)</position>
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
				<Block>
					<blockName>Attack</blockName>
					<position>(-20.00, -90.00, 0.00)</position>
					<isVariable>false</isVariable>
					<varName />
					<sections>
						<Section>
							<childBlocks />
							<inputs />
						</Section>
					</sections>
				</Block>
				<Block>
					<blockName>Repeat</blockName>
					<position>(-20.00, -160.00, 0.00)</position>
					<isVariable>false</isVariable>
					<varName />
					<sections>
						<Section>
							<childBlocks>
								<Block>
									<blockName>IfElse</blockName>
									<position>(10.00, -230.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks>
												<Block>
													<blockName>Jump</blockName>
													<position>(40.00, -300.00, 0.00)</position>
													<isVariable>false</isVariable>
													<varName />
													<sections>
														<Section>
															<childBlocks />
															<inputs />
														</Section>
													</sections>
												</Block>
											</childBlocks>
											<inputs>
												<Input>
													<isOperation>true</isOperation>
													<value />
													<operation>
														<Block>
															<blockName>SensorFire</blockName>
															<position>(120.00, -315.00, 0.00)</position>
															<isVariable>false</isVariable>
															<varName />
															<sections>
																<Section>
																	<childBlocks />
																	<inputs />
																</Section>
															</sections>
														</Block>
													</operation>
												</Input>
											</inputs>
										</Section>
										<Section>
											<childBlocks>
												<Block>
													<blockName>MoveForward</blockName>
													<position>(40.00, -370.00, 0.00)</position>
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
															</inputs>
														</Section>
													</sections>
												</Block>
											</childBlocks>
											<inputs />
										</Section>
									</sections>
								</Block>
							</childBlocks>
							<inputs>
								<Input>
									<isOperation>false</isOperation>
									<value>4</value>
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
