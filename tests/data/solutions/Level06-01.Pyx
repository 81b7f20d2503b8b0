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
									<isOperation>true</isOperation>
									<value />
									<operation>
										<Block>
											<blockName>Sum</blockName>
											<position>(82.00, -35.00, 0.00)</position>
											<isVariable>false</isVariable>
											<varName />
											<sections>
												<Section>
													<childBlocks />
													<inputs>
														<Input>
															<isOperation>false</isOperation>
															<value>4</value>
														</Input>
														<Input>
															<isOperation>false</isOperation>
															<value>2</value>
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
					<blockName>TurnRight</blockName>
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
					<blockName>MoveForward</blockName>
					<position>(-20.00, -150.00, 0.00)</position>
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
											<blockName>Minus</blockName>
											<position>(82.00, -165.00, 0.00)</position>
											<isVariable>false</isVariable>
											<varName />
											<sections>
												<Section>
													<childBlocks />
													<inputs>
														<Input>
															<isOperation>false</isOperation>
															<value>5</value>
														</Input>
														<Input>
															<isOperation>false</isOperation>
															<value>2</value>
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
					<blockName>Rescue</blockName>
					<position>(-20.00, -220.00, 0.00)</position>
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
			<inputs />
		</Section>
	</sections>
</Block>
#
